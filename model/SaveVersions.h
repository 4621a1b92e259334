#pragma once

// The versions of the binary save format. The list is append-only: a format change adds the next
// number with what it added, and no number is ever changed or reused, since old saves carry them.
namespace SaveVersion {

// The first format: one pending headline in the message flags.
inline constexpr int kFirstVersion = 1;
// The message flags keep a list of pending headlines.
inline constexpr int kHeadlineListVersion = 2;
// The user record lists the loaned-out players' matches.
inline constexpr int kLoanedPlayersVersion = 3;
// The user record lists the loan offers (player, club and days left).
inline constexpr int kLoanOffersVersion = 4;
// Monthly league awards; a loan offer keeps its expiry month.
inline constexpr int kMonthlyAwardsVersion = 5;
// A loan offer keeps its base wage, increments and highest offer.
inline constexpr int kLoanOfferTermsVersion = 6;

// The version every save is written in.
inline constexpr int kCurrent = kLoanOfferTermsVersion;

} // namespace SaveVersion
