/*
 * Checks the relay's frames: what encode writes, what MessageReader makes of it, and what either
 * refuses.
 */
#include "Relay/Protocol/MessageReader.h"

#include <gtest/gtest.h>

namespace relay {
namespace {

TEST(RelayProtocol, MessagesSurviveArrivingByteByByte)
{
    const core::Bytes payload = {0xAA, 0xBB};
    const core::Bytes frame = encode(Data{0x0102, payload});
    // Length 11 in two bytes, low byte first, counts what follows: one of type, eight of peer
    // (0x0102 as 2, 1) and two of payload.
    ASSERT_EQ(frame, (core::Bytes{11, 0, 11, 2, 1, 0, 0, 0, 0, 0, 0, 0xAA, 0xBB}));

    MessageReader reader;
    for (int repeat = 0; repeat < 2; ++repeat) {
        for (const std::uint8_t& byte : frame) {
            // Asked before each byte, so even 12 of the 13 must not yield a message. The second
            // round shows that the first frame was used up.
            EXPECT_FALSE(reader.next());
            reader.feed({&byte, 1});
        }
        EXPECT_EQ(encode(reader.next().value()), frame);
    }
}

TEST(RelayProtocol, MalformedFramesAreRefused)
{
    // The last has no body: it must be refused at once instead of waited for.
    const std::vector<std::pair<const char*, core::Bytes>> cases = {
        {"no type", {0, 0}},
        {"unknown type", {1, 0, 200}},
        {"field missing", {1, 0, 0}},
        {"byte left over", {3, 0, 0, 1, 1}},
        {"too long, known from the length alone", {0xFF, 0xFF}},
    };
    for (const auto& [fault, bytes] : cases) {
        MessageReader reader;
        reader.feed(bytes);
        EXPECT_THROW(reader.next(), core::MalformedBytes) << fault;
    }
}

TEST(RelayProtocol, TheLargestPayloadPassesAndALargerOneIsNeverSent)
{
    MessageReader reader;
    reader.feed(encode(Data{1, core::Bytes(MaxPayload)}));

    EXPECT_EQ(std::get<Data>(reader.next().value()).payload.size(), MaxPayload);
    EXPECT_THROW(encode(Data{1, core::Bytes(MaxPayload + 1)}), std::length_error);
}

} // namespace
} // namespace relay
