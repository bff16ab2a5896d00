// Umbrella header of the engine core stand-in.
#pragma once

#include "CoreTypes.h"
#include "CoreMath.h"
#include "AppString.h"
#include "FString.h"
#include "TArray.h"
#include "TMap.h"
#include "OutputDevice.h"
#include "Check.h"
#include "CodePage.h"
#include "FArchive.h"
#include "FArchiveMemoryReader.h"
#include "FArchiveMemoryWriter.h"
#include "FName.h"
#include "UObject.h"
#include "UClass.h"
