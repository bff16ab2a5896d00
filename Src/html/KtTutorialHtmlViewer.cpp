/*
 * Registers the tutorial viewer class; its methods are inline in the header.
 */
#include "KtTutorialHtmlViewer.h"

IMPLEMENT_CLASS(KtTutorialHtmlViewer)
