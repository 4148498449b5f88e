#pragma once

#include "Platform/Ads/Ads.h"

#include <optional>
#include <string_view>

// The SDK's own side: where ads come from and how results get back to the game.
namespace ads {

struct HouseAd {
    std::string_view picture;
    std::string_view headline;
    std::string_view body;
};

struct ServedAd {
    HouseAd content;
    std::string responseInfo;
};

/// Answers later with the next house ad in turn, or with none and the text of the error.
void serve(const std::string& unitId, std::function<void(std::optional<ServedAd>, std::string error)> answer);

void reportAfter(double seconds, std::function<void()> report);

/// Raises the events of an ad that has been seen.
void reportImpression(const Events& events);

} // namespace ads
