/*
 * Answers for a device without a cloud: the callback runs before the method returns, on the
 * caller's own thread, and an empty callback is skipped.
 */
#include "host/core/CloudService.h"

namespace host {

void OfflineCloud::CheckDependencies(Answer<bool> available)
{
    // The check itself succeeds and only its value says no, unlike the failed outcomes below.
    if (available) available(Outcome::Success(), false);
}

void OfflineCloud::ProviderSignIn(Provider, Answer<ProviderAccount> answer)
{
    if (answer) answer(Outcome::Failure(kNotAvailable), {});
}

void OfflineCloud::GetDownloadUrl(const std::string&, Answer<std::string> answer)
{
    if (answer) answer(Outcome::Failure(kNotAvailable), {});
}

void OfflineCloud::GetMetadata(const std::string&, Answer<StorageMetadata> answer)
{
    if (answer) answer(Outcome::Failure(kNotAvailable), {});
}

void OfflineCloud::GetBytes(const std::string&, size_t, Answer<Bytes> answer)
{
    if (answer) answer(Outcome::Failure(kNotAvailable), {});
}

} // namespace host
