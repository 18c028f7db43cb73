// STUB: replaced by the description table.
#include "catalogue/Descriptions.h"
namespace lumora {
QString FigureText(int, Language) { return {}; }
}  // namespace lumora
