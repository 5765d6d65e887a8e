/*
 * Stores a text narrow and widened, passing through unsigned char so that byte 0xE9 becomes 233,
 * not a negative value.
 */
#include "scene/LkLang.h"

void LkLang::SetText(const std::string& text) {
    narrowText = text;
    const size_t length = text.size() < kMaxWideLength ? text.size() : kMaxWideLength;
    wideText.resize(length);
    for (size_t i = 0; i < length; ++i) wideText[i] = static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
}
