#pragma once

#include <QString>
#include <string>

namespace kit::qt {

// A caption as Qt takes it, converted once for every label that shows it: the cells take the
// same few captions turn after turn.
QString ToQString(const std::string& caption);

}  // namespace kit::qt
