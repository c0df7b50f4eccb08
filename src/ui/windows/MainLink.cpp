#include "ui/windows/MainLink.h"

namespace {
MainLink* g_link = nullptr;
}

MainLink* MainLink::Current() { return g_link; }
void MainLink::SetCurrent(MainLink* link) { g_link = link; }
