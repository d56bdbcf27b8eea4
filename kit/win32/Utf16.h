#pragma once

#include <string>

namespace kit::win32 {

// A UTF-8 text as Windows' wide functions take it.
std::wstring Utf16(const std::string& utf8);

}  // namespace kit::win32
