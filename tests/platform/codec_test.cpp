/*
 * Checks AES, MD5, Base64 and gzip against fixed values and by round trips. Damaged input has to
 * come back as nullopt, while a key of the wrong length throws.
 */
#include "platform/codec/codec.h"

#include <gtest/gtest.h>

namespace fc::platform {
namespace {

// The expected values come from the command-line tools openssl, md5sum and gzip.

TEST(Codec, AesAndMd5AgreeWithTheStandardTools) {
    const std::string key = "01234567890123456789012345678901";
    // The two Chinese characters take 6 bytes in UTF-8, so the text has 29 bytes and fills two
    // blocks of 16 after padding.
    const std::string text = "魔王 candle, over one block";
    const std::string stored = AesEncrypt(text, key);
    EXPECT_EQ(Base64Encode(stored), "BOSTwP4hFznav7sLCfhUrXc08ccv0zuHmEmL5O+hSwA=");
    EXPECT_EQ(AesDecrypt(stored, key), text);
    // The second half of the key has 16 bytes, which tries the shorter key size along with an
    // empty text.
    EXPECT_EQ(AesDecrypt(AesEncrypt("", key.substr(16)), key.substr(16)), "");
    // 31 bytes are not a whole number of blocks.
    EXPECT_EQ(AesDecrypt(stored.substr(1), key), std::nullopt);
    EXPECT_EQ(AesDecrypt(stored, std::string(32, '7')), std::nullopt);
    EXPECT_THROW(AesEncrypt(text, "short"), std::invalid_argument);
    EXPECT_EQ(Md5Hex("魔王"), "11860116960d2697ff5db5f7767ec505");
}

TEST(Codec, Base64ReadsOnlyBase64) {
    // One, two and three bytes need two, one and no padding signs. The line break at the end is
    // accepted.
    for (const std::string bytes : {"", "a", "ab", "abc", "\xFF\xFE\xFD\xFC"}) {
        EXPECT_EQ(Base64Decode(Base64Encode(bytes) + "\r\n"), bytes);
    }
    for (const char* text : {"{\"a\": 12}", "YQ=", "Y===", "====", "YQ==YQ==", "Y=Q=", "YWJj----", "YW*j"}) {
        EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
    }
}

TEST(Codec, GunzipReadsStandardFilesAndRefusesDamagedAndOversizedOnes) {
    EXPECT_EQ(Gunzip(*Base64Decode("H4sIAAAAAAAAA0vLLy1SSE7MS8lJLQYAfwQuMwwAAAA=")), "four candles");
    EXPECT_EQ(Gunzip(Gzip("")), "");
    std::string large;
    for (int i = 0; i < 5000; ++i) large += Md5Hex(std::to_string(i));
    const std::string packed = Gzip(large);
    EXPECT_EQ(Gunzip(packed), large);
    // The limit is on the unpacked size: one byte too few refuses the whole.
    EXPECT_EQ(Gunzip(packed, large.size() - 1), std::nullopt);
    EXPECT_EQ(Gunzip(packed.substr(0, packed.size() - 1)), std::nullopt);
    EXPECT_EQ(Gunzip("plain"), std::nullopt);
}

}  // namespace
}  // namespace fc::platform
