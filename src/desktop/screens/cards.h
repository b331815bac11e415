// What the host puts on its cards.
#pragma once

#include <functional>
#include <string>

#include "desktop/screens/host_card.h"

namespace fp {

void BuildVideoCard(HostCard& card, std::function<void(bool watched)> ended);
void BuildInterstitialCard(HostCard& card);
// Returns the headline, where the bonus-cash page is to show the balance.
Text& BuildPageCard(HostCard& card, const std::string& page);

// Reports the purchase to the game, as paid or as failed.
void BuildPurchaseCard(HostCard& card, const std::string& productId);
// Offers the products that are not the gold shop's; the piggy bank has no buy button in the game.
void BuildStoreCard(HostCard& card, std::function<void(const std::string& productId)> chosen);

}  // namespace fp
