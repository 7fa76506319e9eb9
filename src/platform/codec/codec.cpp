/*
 * Turns byte strings into other byte strings with OpenSSL and zlib: Base64, AES, MD5 and gzip.
 * Both AES directions share RunAes and both gzip directions share RunZlib, while the public
 * functions choose the direction and decide how failure shows. Decoders given bad data return an
 * empty optional, whereas encoders throw if the library lets them down. No state is kept between
 * calls.
 */
#include "platform/codec/codec.h"

#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace fc::platform {
namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
/// Asks zlib for a gzip header in place of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;

// The order matters: the values 0 and 1 go straight to OpenSSL, which takes 0 for decryption and 1
// for encryption.
enum class Direction { Decrypt, Encrypt };

const unsigned char* Input(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

unsigned char* Output(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

const EVP_CIPHER* AesFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_ecb();
        case 24: return EVP_aes_192_ecb();
        case 32: return EVP_aes_256_ecb();
        default: throw std::invalid_argument("A cipher key must have 16, 24 or 32 bytes.");
    }
}

std::optional<std::string> RunAes(std::string_view bytes, std::string_view key, Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding makes the output longer than the input, by a full block when the input already fills
    // its blocks: 16 bytes become 32. The extra room covers that, and the final resize cuts off
    // what was not used.
    std::string result(bytes.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // The steps run in this order and stop at the first failure. When decrypting, the last one
    // checks the padding, which is where a wrong key or damaged data usually shows. ECB takes no
    // initialisation vector, hence the null.
    if (!EVP_CipherInit_ex(context.get(), AesFor(key), nullptr, Input(key), nullptr, static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), Output(result), &body, Input(bytes), static_cast<int>(bytes.size())) ||
        !EVP_CipherFinal_ex(context.get(), Output(result) + body, &tail)) {
        return std::nullopt;
    }
    // `body` counts what the update wrote and `tail` what the final step added behind it.
    result.resize(body + tail);
    return result;
}

/// Feeds all of `bytes` through `deflate` or `inflate`; nothing unless the stream ends properly within `maxSize`.
std::optional<std::string> RunZlib(z_stream& stream, int (*step)(z_streamp, int), std::string_view bytes,
                                   size_t maxSize) {
    stream.next_in = Input(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string result;
    std::string chunk(1 << 15, '\0');
    int status = Z_OK;
    do {
        stream.next_out = Output(chunk);
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = step(&stream, Z_FINISH);
        // `avail_out` is the unused end of the chunk, so the difference is what this step
        // produced.
        result.append(chunk, 0, chunk.size() - stream.avail_out);
        // The limit is tested after each chunk, so the result outgrows it by no more than one
        // chunk of 32 KiB before the work stops.
        if (result.size() > maxSize) return std::nullopt;
    } while ((status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0);
    // A stream that is cut short leaves room in the chunk without reaching its end, so the loop
    // stops and the partial result is dropped.
    return status == Z_STREAM_END ? std::optional(std::move(result)) : std::nullopt;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    // Every started group of 3 bytes takes 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8. OpenSSL
    // also writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Output(text), Input(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // OpenSSL takes "=" anywhere and decodes it as zeros, so the fill is checked and cut off here.
    const size_t fill = digits.ends_with("==") ? 2 : digits.ends_with('=');
    if (digits.size() % 4 != 0 || digits.find('=') < digits.size() - fill) return std::nullopt;
    // OpenSSL quietly drops some characters at the end, such as "-", and would then decode fewer
    // bytes than are counted below. Checking the last real digit rules that out; the test for
    // empty text keeps the index in range.
    if (!digits.empty() && kBase64Alphabet.find(digits[digits.size() - fill - 1]) == std::string_view::npos) {
        return std::nullopt;
    }

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Output(bytes), Input(digits), static_cast<int>(digits.size())) < 0) return std::nullopt;
    // OpenSSL counts the fill as zero bytes. "TQ==" decodes to 3 bytes, and taking off the fill of
    // 2 leaves the single "M".
    bytes.resize(bytes.size() - fill);
    return bytes;
}

std::string AesEncrypt(std::string_view bytes, std::string_view key) {
    // A failure inside OpenSSL surfaces here as std::bad_optional_access.
    return RunAes(bytes, key, Direction::Encrypt).value();
}

std::optional<std::string> AesDecrypt(std::string_view bytes, std::string_view key) {
    return RunAes(bytes, key, Direction::Decrypt);
}

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available.");
    }
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    // The high half of each byte comes first, so 0xA5 becomes "a5".
    for (unsigned i = 0; i < size; ++i) hex += {kDigits[digest[i] >> 4], kDigits[digest[i] & 0xF]};
    return hex;
}

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    // No size can exceed npos, so packing has no limit.
    auto packed = RunZlib(stream, deflate, bytes, std::string::npos);
    deflateEnd(&stream);
    return std::move(packed).value();
}

std::optional<std::string> Gunzip(std::string_view bytes, size_t maxSize) {
    z_stream stream{};
    inflateInit2(&stream, kGzipWindowBits);
    auto unpacked = RunZlib(stream, inflate, bytes, maxSize);
    // The stream is released before the result is returned, whether or not unpacking succeeded.
    inflateEnd(&stream);
    return unpacked;
}

}  // namespace fc::platform
