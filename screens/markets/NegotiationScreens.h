#pragma once

// The negotiation pop-ups: their layouts and their pop-up groups in the hub.
namespace NegotiationScreens {
void Register();
}
