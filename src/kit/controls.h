// Every control of the program's windows (see kit/control.h); a file
// needing one kind may include that kind's header alone.
#pragma once

#include "kit/caption.h"
#include "kit/check_box.h"
#include "kit/combo_box.h"
#include "kit/command_button.h"
#include "kit/control.h"
#include "kit/frame.h"
#include "kit/label.h"
#include "kit/list_box.h"
#include "kit/menu.h"
#include "kit/option_button.h"
#include "kit/picture_box.h"
#include "kit/scroll_bar.h"
#include "kit/shapes.h"
#include "kit/text_area.h"
#include "kit/text_box.h"
#include "kit/timer.h"
