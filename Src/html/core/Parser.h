// The empty base of the page tokenizer.
#pragma once

#include "KWindowApi.h"

class KWINDOW_API Parser {
public:
    virtual ~Parser() = default;
};
