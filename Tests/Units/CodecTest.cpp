/*
 * Pins the wire format with literal bytes, so that the encoder and the decoder can't drift away
 * from it together. decoded() also checks that the input is used up, not just that the value is
 * right. The last two tests cover names, whose field has a fixed size whatever the text.
 */
#include "Platform/Net/Codec.h"
#include "Scripts/Model/CuaDat.h"
#include "Scripts/Multiplayer/NetworkString.h"

#include <gtest/gtest.h>

namespace {

using core::Bytes;

template <class T>
T decoded(const Bytes& bytes)
{
    core::ByteReader in(bytes);
    T value{};
    net::decode(in, value);
    in.expectEnd();
    return value;
}

TEST(Codec, AResultIs39Bytes)
{
    // Floats are little-endian: 270 is 0x43870000. Three vectors take 36 bytes, and the integers
    // 1, 2 and 3 one byte each.
    const Bytes expected{0, 0, 0,    0,    0, 0, 0x87, 0x43, 0, 0, 0, 0, //
                         0, 0, 0,    0,    0, 0, 0,    0,    0, 0, 0, 0, //
                         0, 0, 0x87, 0x43, 0, 0, 0,    0,    0, 0, 0, 0, 0x11, 0x21, 0x31};
    EXPECT_EQ(net::encoded(core::Vector3{0, 270, 0}, core::Vector3{}, core::Vector3{270, 0, 0}, 1, 2, 3),
              expected);
    EXPECT_EQ(net::encoded(CUA_DAT::XIU, 1.0F, true), (Bytes{2, 0, 0, 0, 0, 0, 0x80, 0x3F, 1}));
    EXPECT_TRUE(decoded<bool>({7}));
}

TEST(Codec, IntegersTakeAsFewBytesAsTheyCan)
{
    // In the first byte, the low three bits are the length, the next is the sign and the high four
    // start the value: 16 is length 2, four zero bits, then 1. A negative number is stored as its
    // complement, so -1 holds 0. Length 5 is followed by a zigzag number instead: 1 << 28 is
    // doubled to 0x20000000.
    const std::vector<std::pair<std::int32_t, Bytes>> cases{
        {0, {0x01}},
        {-1, {0x09}},
        {15, {0xF1}},
        {16, {0x02, 0x01}},
        {(1 << 28) - 1, {0xF4, 0xFF, 0xFF, 0xFF}},
        {1 << 28, {5, 0, 0, 0, 0x20}},
        {INT32_MIN, {5, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(net::encoded(value), bytes) << value;
        EXPECT_EQ(decoded<std::int32_t>(bytes), value);
    }
    // No bytes, a length of 0, a length of 2 with one byte there, a length of 6, and a length of 5
    // with two bytes there.
    for (const Bytes& bytes : {Bytes{}, Bytes{0x00}, Bytes{0x02}, Bytes{0x06, 0, 0, 0, 0, 0}, Bytes{5, 1}})
        EXPECT_THROW(decoded<std::int32_t>(bytes), core::MalformedBytes);
}

TEST(Codec, ANameIs4096BytesAndIsCutBetweenCharacters)
{
    Bytes expected{3, 0, 0xC3, 0x9A, 't'};
    expected.resize(4096);
    EXPECT_EQ(net::encoded(NetworkString("Út")), expected);

    const std::string fits(4093, 'a');
    EXPECT_EQ(NetworkString(fits).ToString(), fits);
    EXPECT_EQ(NetworkString(fits + "b").ToString(), fits);
    // 4091 letters leave two bytes free, but this character needs three, so it is dropped whole.
    EXPECT_EQ(NetworkString(fits.substr(2) + "ỉ").ToString(), fits.substr(2));
}

TEST(Codec, AForgedNameIsStillSafeText)
{
    Bytes forged(4096, 'a'); // its length reads as 0x6161
    // 0x6161 is 24,929, far more than the field holds, so the length is cut to the 4093 bytes of
    // text that fit.
    EXPECT_EQ(decoded<NetworkString>(forged).ToString(), std::string(4093, 'a'));

    forged[0] = 2;
    forged[1] = 0;
    forged[2] = 0xFF;
    EXPECT_EQ(decoded<NetworkString>(forged).ToString(), "\uFFFDa");
}

} // namespace
