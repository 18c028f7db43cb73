// The two interface languages.
#pragma once

namespace lumora {

enum class Language { kEnglish, kRussian };

}  // namespace lumora
