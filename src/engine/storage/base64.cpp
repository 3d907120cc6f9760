/*
 * Converts between bytes and base64 text through a bit buffer. Both directions shift new bits in
 * from the right and take finished groups from the left; `bits` counts those not yet taken. Older
 * bits may stay above them, so every output is cut to its own width.
 */
#include "engine/storage/base64.h"

#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr std::uint32_t kDigitMask = (1 << kDigitBits) - 1;

}  // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const char byte : bytes) {
        buffer = buffer << kByteBits | static_cast<std::uint8_t>(byte);
        for (bits += kByteBits; bits >= kDigitBits; bits -= kDigitBits) {
            text += kAlphabet[buffer >> (bits - kDigitBits) & kDigitMask];
        }
    }
    // Two or four bits can be left; zeros fill them up to a digit. "M" gives "T", leaves the bits
    // 01, which become "Q", and is padded to "TQ==".
    if (bits > 0) text += kAlphabet[buffer << (kDigitBits - bits) & kDigitMask];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string bytes;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const char character : text) {
        if (character == '=') {
            // Six bits are pending only after the first digit of a group, too few for a byte.
            if (bits == kDigitBits) return std::nullopt;
            break;
        }
        const std::size_t digit = kAlphabet.find(character);
        if (digit == std::string_view::npos) continue;
        buffer = buffer << kDigitBits | static_cast<std::uint32_t>(digit);
        bits += kDigitBits;
        if (bits >= kByteBits) {
            bits -= kByteBits;
            bytes += static_cast<char>(buffer >> bits);
        }
    }
    return bytes;
}

}  // namespace engine
