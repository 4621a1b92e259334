/*
 * Looks a term up through the installed localiser, otherwise in host::Localisation.
 */
#include "messages/MessageTexts.h"

#include "host/core/Localisation.h"

std::string MessageTexts::Term(const std::string& termKey)
{
    return Localise ? Localise(termKey) : host::Localisation::Get(termKey);
}
