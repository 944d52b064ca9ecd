#pragma once
// The layer in place of the old platform, in one include.
#include "platform/commondialog.h"
#include "platform/controls.h"
#include "platform/errors.h"
#include "platform/folders.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/logfile.h"
#include "platform/numbers.h"
#include "platform/progressbar.h"
#include "platform/registry.h"
#include "platform/settings.h"
#include "platform/ui.h"
