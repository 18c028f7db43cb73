// STUB
#include "shell/window/Application.h"
namespace lumora {
int RunApplication(int, char*[]) { return 0; }
}  // namespace lumora
