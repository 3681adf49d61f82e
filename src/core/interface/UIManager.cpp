#include "core/interface/UIManager.h"
// UIManager has no behaviour beyond claiming its instance (see the header).
