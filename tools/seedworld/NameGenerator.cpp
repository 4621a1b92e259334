/*
 * Builds names by picking parts from the syllable table of a culture and joining them. Table looks
 * up the row, the generator's random source picks the parts, and Fill sets a town or surname into
 * a club or ground pattern. Callers draw a town first and hand it to ClubName and GroundName,
 * which is how a club and its ground can share it. The generator remembers nothing but the random
 * source, so names can repeat, and the order and number of draws decide what the same seed
 * produces.
 */
#include "tools/seedworld/NameGenerator.h"

#include <array>
#include <vector>

namespace {

using Parts = std::vector<const char*>;

// Syllable tables of one culture. Surnames and towns are start + optional middle + end;
// club and ground patterns put the town (or a surname) where "%" stands.
struct CultureTable {
    // The order of these members is the order of the braces in each row of the table below, seven
    // lists per culture. The first five hold bare syllables and the last two hold patterns, but
    // all have the same type, so the compiler won't notice two lists that have been swapped. The
    // entries point at string literals, which live as long as the program and need no freeing.
    Parts surnameStart, surnameMiddle, surnameEnd;
    Parts townStart, townEnd;
    Parts clubPatterns, groundPatterns;
};

// Returns the row of one culture. The reference stays valid until the program exits because the
// tables are static, so callers can hold it across several picks.
const CultureTable& Table(Culture culture)
{
    // Built once, on the first call. Rows are matched to cultures by position alone, so they must
    // follow the order of the Culture enum; the comment over each row is only a label. A new
    // culture needs its row at the same place, since a row left out at the end would still compile
    // and leave that culture with empty lists. Adding, removing or reordering entries also changes
    // which part a given draw lands on, and so the names an existing seed gives.
    static const std::array<CultureTable, static_cast<size_t>(Culture::Count)> tables = {{
        // English
        {{"Ash", "Brack", "Cor", "Dun", "Fen", "Gar", "Hal", "Kes", "Lud", "Mor", "Pel", "Rad", "Stan", "Thorn", "Wil", "Yar"},
         {"", "", "ber", "en", "ing", "el"},
         {"ley", "ton", "ford", "by", "wick", "ridge", "well", "croft", "mere", "worth", "hurst", "stead"},
         {"Ald", "Bry", "Cal", "Dor", "Elm", "From", "Gos", "Hart", "Ket", "Lang", "Mel", "Nor", "Orm", "Pen", "Rud", "Sel", "Tam", "Wex"},
         {"bridge", "ford", "ham", "borough", "chester", "field", "mouth", "wich", "stow", "by", "dale", "port"},
         {"% Rovers", "% Athletic", "% United", "% Town", "% City", "% Albion", "% Wanderers", "AFC %", "% FC", "% Rangers"},
         {"% Park", "% Road", "% Lane", "% Meadow", "% Ground", "% Stadium"}},
        // Spanish
        {{"Alb", "Barr", "Cand", "Dorr", "Esc", "Fal", "Garr", "Ibar", "Lor", "Mend", "Olav", "Quir", "Sab", "Tor", "Urr", "Vall"},
         {"", "", "er", "an", "iz", "ar"},
         {"ano", "edo", "ez", "ara", "illo", "ueta", "ondo", "ales", "ero", "iaga", "ente", "uelo"},
         {"Alc", "Bel", "Cast", "Esp", "Font", "Gual", "Lam", "Mar", "Ner", "Ovi", "Pal", "Rib", "Sal", "Tal", "Val", "Zar"},
         {"ejo", "anca", "ora", "illa", "eda", "ares", "ona", "uela", "edo", "iña", "ueros", "ada"},
         {"Deportivo %", "Club %", "Atlético %", "Real %", "CD %", "% CF", "Sportivo %", "Unión %", "Racing %"},
         {"Estadio %", "Campo de %", "Estadio Municipal %", "Coliseo %"}},
        // Portuguese
        {{"Aran", "Bar", "Cal", "Dour", "Ferr", "Gon", "Lim", "Mour", "Noga", "Pin", "Quel", "Rab", "Sou", "Tav", "Vasc"},
         {"", "", "ei", "al", "av"},
         {"ão", "eira", "ino", "edo", "elho", "ares", "osa", "ança", "ado", "inho", "ota"},
         {"Alb", "Bra", "Cam", "Esp", "Fig", "Guar", "Lou", "Mir", "Ol", "Pen", "Rio", "San", "Tor", "Vil"},
         {"ada", "ela", "inha", "al", "ães", "edo", "ira", "osa", "ém", "ouço"},
         {"Sporting %", "Atlético %", "% FC", "Esporte %", "União %", "Esporte Clube %", "Clube %", "Associação %"},
         {"Estádio %", "Arena %", "Estádio Municipal de %", "Campo %"}},
        // French
        {{"Aub", "Bel", "Char", "Dub", "Esc", "Fav", "Gir", "Lam", "Mar", "Noir", "Pel", "Rou", "Sav", "Thib", "Vau"},
         {"", "", "er", "ell", "ign"},
         {"ard", "ier", "ot", "eau", "ois", "in", "ault", "erre", "and", "ille", "et"},
         {"Aur", "Bel", "Cham", "Dol", "Ep", "Font", "Gren", "Lav", "Mont", "Nan", "Or", "Pont", "Roc", "Val"},
         {"ville", "court", "mont", "ac", "ières", "bourg", "lieu", "ay", "euil", "ignac"},
         {"FC %", "Olympique %", "AS %", "Stade %", "US %", "Racing %", "SC %", "Entente %"},
         {"Stade %", "Parc de %", "Stade Municipal de %", "Stade des %"}},
        // German
        {{"Alt", "Bre", "Dre", "Eng", "Fal", "Grun", "Hol", "Kel", "Lind", "Mo", "Ober", "Rau", "Schw", "Tre", "Wal", "Zim"},
         {"", "", "en", "er", "ling"},
         {"mann", "berg", "bach", "er", "hof", "stein", "feld", "ke", "wald", "rich", "haus"},
         {"Alt", "Ber", "Dorn", "Eich", "Fried", "Gund", "Hasel", "Kron", "Lau", "Mar", "Neu", "Ost", "Ros", "Stein", "Wend"},
         {"stadt", "burg", "heim", "dorf", "hausen", "feld", "bach", "au", "ingen", "rode"},
         {"FC %", "SV %", "VfR %", "TSV %", "SC %", "FSV %", "Sportfreunde %", "1. FC %", "SG %", "% 09"},
         {"%-Arena", "%stadion", "Waldstadion %", "Sportpark %"}},
        // Italian
        {{"Alb", "Bel", "Cal", "Dam", "Fer", "Gall", "Lom", "Mar", "Nov", "Orl", "Pel", "Ross", "Sal", "Ten", "Ver"},
         {"", "", "ar", "ic", "on"},
         {"ini", "etti", "ucci", "ato", "elli", "one", "ardi", "ino", "esi", "otti", "acci"},
         {"Ac", "Bor", "Cas", "Fior", "Gal", "Lun", "Mont", "Nor", "Orv", "Pont", "Riv", "San", "Ter", "Vic"},
         {"ano", "ello", "ona", "ese", "ara", "iglia", "ento", "ino", "ate", "olo"},
         {"AC %", "US %", "Sporting %", "% Calcio", "Unione %", "Real %", "SS %", "Virtus %", "Atletico %"},
         {"Stadio %", "Stadio Comunale di %", "Campo %", "Arena %"}},
        // Dutch
        {{"Bak", "Bro", "Dij", "Gro", "Hoek", "Jan", "Kui", "Meu", "Pla", "Ruy", "Smi", "Ter", "Vel", "Wij", "Zand"},
         {"", "", "ers", "el", "en"},
         {"stra", "ink", "ma", "veld", "dijk", "huis", "kamp", "hout", "berg", "man", "sen"},
         {"Aal", "Bree", "Dor", "Ede", "Gro", "Har", "Lee", "Mep", "Ooster", "Roo", "Sne", "Vee", "Wer", "Zwol"},
         {"dam", "wijk", "hoven", "drecht", "veen", "burg", "horst", "lo", "zijl", "rade"},
         {"FC %", "SC %", "% Boys", "VV %", "SV %", "RKSV %", "% Combinatie", "% Vooruit"},
         {"%stadion", "Sportpark %", "Park %", "De %"}},
        // Turkish
        {{"Ak", "Bal", "Cel", "Dem", "Er", "Gok", "Kar", "Oz", "Sah", "Tas", "Yil", "Ayd", "Kur", "Bar", "Tun"},
         {"", "", "al", "ir", "an"},
         {"oğlu", "han", "tekin", "dağ", "er", "kaya", "soy", "ay", "can", "türk", "gün"},
         {"Ak", "Bor", "Çam", "Dere", "Esk", "Gül", "Kara", "Mer", "Or", "Sar", "Tep", "Yal"},
         {"kent", "köy", "ova", "pınar", "hisar", "dere", "yurt", "tepe", "lar", "su"},
         {"% Spor", "%spor", "% Belediyespor", "% Gençlik", "% İdman Yurdu", "% FK"},
         {"% Stadı", "% Arena", "% Şehir Stadı"}},
        // Slavic
        {{"Bor", "Dob", "Kov", "Lis", "Mar", "Nov", "Pet", "Rad", "Sok", "Tom", "Vol", "Zor", "Gor", "Kras", "Mil"},
         {"", "", "an", "el", "in"},
         {"ov", "ski", "enko", "ić", "ek", "ovich", "czyk", "ak", "ev", "uk", "ar"},
         {"Bel", "Dub", "Gor", "Kras", "Lub", "Mir", "Nov", "Ost", "Pol", "Rad", "Slav", "Vel", "Zlat"},
         {"grad", "ovo", "ice", "sk", "ava", "in", "ets", "ograd", "ar", "ovec"},
         {"FK %", "NK %", "KS %", "SK %", "% Sport", "% FK", "MFK %", "Sokol %"},
         {"Stadion %", "Gradski Stadion %", "% Arena", "Central Stadium %"}},
        // Nordic
        {{"Ask", "Berg", "Dahl", "Eke", "Fjel", "Hag", "Lund", "Nord", "Ros", "Sand", "Tor", "Vik", "Holm", "Strand"},
         {"", "", "e", "er"},
         {"sen", "son", "gren", "strom", "by", "lund", "vik", "dal", "berg", "heim", "qvist"},
         {"Ås", "Bjør", "Dal", "Fjord", "Hav", "Lil", "Nor", "Ran", "Skog", "Tro", "Vest", "Ør"},
         {"vik", "by", "stad", "holm", "dal", "sund", "berg", "ås", "havn", "køping"},
         {"% IF", "% BK", "% FF", "IK %", "% SK", "FC %", "% IL", "% FK"},
         {"% Stadion", "% Arena", "% Idrottsplats", "% Park"}},
        // Greek
        {{"Ant", "Dim", "Geor", "Kal", "Kon", "Lamb", "Nik", "Pap", "Stav", "Theo", "Vas", "Zer", "Hris", "Mak"},
         {"", "", "o", "ar"},
         {"opoulos", "idis", "akis", "iou", "as", "ou", "elis", "atos", "is", "akos"},
         {"Ag", "Kal", "Ker", "Lar", "Mel", "Nea", "Per", "Sal", "Ter", "Xan"},
         {"ia", "os", "oupoli", "ada", "issa", "ion", "ini", "ea"},
         {"% FC", "AO %", "AE %", "GS %", "PAS %", "Athlitikos %"},
         {"% Stadium", "Gipedo %", "Stadio %"}},
        // Romanian
        {{"Bal", "Cost", "Dum", "Flo", "Ghe", "Ion", "Man", "Neg", "Pop", "Rad", "Stan", "Tud", "Vas", "Mir"},
         {"", "", "ar", "ul"},
         {"escu", "eanu", "ache", "ei", "ovici", "ila", "aru", "oiu", "ea", "an"},
         {"Bra", "Cal", "Dor", "Fag", "Hun", "Lug", "Med", "Orad", "Pit", "Sib", "Tar", "Vas"},
         {"ești", "eni", "ița", "ova", "iu", "ani", "ești", "ca"},
         {"FC %", "CS %", "ACS %", "CSM %", "Sportul %", "Atletic %"},
         {"Stadionul %", "Arena %", "Stadionul Municipal %"}},
        // West African
        {{"Ade", "Bak", "Cham", "Dia", "Eto", "Kan", "Kou", "Mba", "Nda", "Oko", "Sar", "Tou", "Ya", "Bam", "Oba"},
         {"", "", "ma", "ri", "lo"},
         {"ye", "ko", "tey", "ba", "ssa", "kou", "ola", "nde", "mi", "wo", "ra"},
         {"Aba", "Bou", "Daka", "Kou", "Lo", "Man", "Ndo", "Oya", "Sa", "Tama", "Zin"},
         {"ndé", "bo", "kro", "ssa", "ma", "lé", "ri", "gou", "ta"},
         {"% FC", "AS %", "Stars of %", "% United", "Union %", "Étoile de %", "Sporting %"},
         {"Stade %", "% Stadium", "Stade Municipal de %"}},
        // Arabic
        {{"Al", "Bad", "Far", "Had", "Jam", "Kar", "Mah", "Nas", "Qas", "Rash", "Sal", "Tar", "Yus", "Zah"},
         {"", "", "a", "i"},
         {"idi", "ani", "oud", "ari", "awi", "ouri", "ami", "aiz", "ouf", "in"},
         {"Ain", "Bir", "Dar", "Kasr", "Mers", "Ras", "Sid", "Tel", "Wad", "Zar"},
         {"aba", "ouk", "ine", "ane", "ira", "oum", "at", "is"},
         {"% Club", "Al % SC", "% SC", "Nadi %", "% FC"},
         {"% Stadium", "Stade %", "Malaab %"}},
        // East Asian
        {{"Ka", "Mi", "Sa", "To", "Yo", "Ha", "Ji", "Lee", "Pa", "Su", "Wa", "Zhe", "Ko", "Na"},
         {"", "", "na", "ku", "ri"},
         {"moto", "shima", "kawa", "ng", "ta", "mura", "hwan", "jun", "da", "yama", "wei"},
         {"Ao", "Chi", "Fu", "Hi", "Ka", "Na", "Sa", "Ta", "Yo", "Se"},
         {"saki", "gawa", "ma", "no", "zhou", "yang", "shi", "ra"},
         {"% FC", "% United", "Red Stars %", "% Dragons", "Sporting %"},
         {"% Stadium", "% Arena", "% Sports Park"}},
        // Other
        {{"Ar", "Bel", "Cor", "Dal", "Em", "Fa", "Gal", "Hel", "Ir", "Kel", "Lar", "Mon", "Nel", "Or", "Pas", "Sev"},
         {"", "", "an", "er", "o"},
         {"ez", "ian", "ov", "ani", "ar", "os", "el", "in", "us", "et"},
         {"Al", "Bor", "Cas", "Del", "Ev", "Gran", "Hav", "Kor", "Lim", "Mar", "Port", "San", "Tor", "Val"},
         {"ia", "ana", "ton", "ville", "os", "ar", "ora", "en"},
         {"% FC", "% United", "Club %", "Sporting %", "% Athletic", "Real %"},
         {"% Stadium", "Estadio %", "% Park"}},
    }};
    // The index is not checked: culture must be a real value below Culture::Count, which is the
    // size of the array and not a culture itself.
    return tables[static_cast<size_t>(culture)];
}

// Copies the pattern and puts value in place of every percent sign, so "%spor" with "Karakent"
// gives "Karakentspor" and "Al % SC" with "Ainaba" gives "Al Ainaba SC". Spaces and hyphens come
// from the pattern alone. There is no escape for a literal percent sign, and a pattern without one
// would drop the value altogether.
std::string Fill(const char* pattern, const std::string& value)
{
    std::string result;
    // Going byte by byte does not split accented letters: in UTF-8 the percent sign never occurs
    // inside a multi-byte character. The inserted value is not scanned again.
    for (const char* c = pattern; *c; ++c) {
        if (*c == '%')
            result += value;
        else
            result += *c;
    }
    return result;
}

} // namespace

// Takes three draws, for the end, the middle and the start, and joins them the other way round:
// "ford", "en" and "Gar" become "Garenford".
std::string NameGenerator::Surname(Culture culture)
{
    const CultureTable& t = Table(culture);
    // One draw per statement, last part first: the order the seed world was first made in, and
    // the same with every compiler.
    const auto& end = m_random.Pick(t.surnameEnd);
    const auto& middle = m_random.Pick(t.surnameMiddle);
    const auto& start = m_random.Pick(t.surnameStart);
    // The first part has to become a std::string before the joins, because two plain character
    // pointers cannot be added.
    return std::string(start) + middle + end;
}

// Takes four draws, the initial first and then the three of Surname. Keeping them in separate
// statements fixes that order.
std::string NameGenerator::PersonName(Culture culture)
{
    // Range leaves out its upper bound, so the offset is 0 to 25 and the last letter is 'A' + 25 =
    // 'Z'. The initial is a plain Latin capital for every culture, even where the surname parts
    // carry accents.
    std::string name(1, static_cast<char>('A' + m_random.Range(0, 26)));
    name += '.';
    name += Surname(culture);
    return name;
}

// Takes two draws, the end before the start, as in Surname: "bridge" and then "Ket" give
// "Ketbridge". Merging the picks into the return expression would leave their order to the
// compiler, and the same seed could then give different towns.
std::string NameGenerator::TownName(Culture culture)
{
    const CultureTable& t = Table(culture);
    const auto& end = m_random.Pick(t.townEnd);
    const auto& start = m_random.Pick(t.townStart);
    return std::string(start) + end;
}

// Takes one draw, for the pattern; the town comes from the caller. The result is not checked
// against earlier names, so a caller that needs unique ones must keep track and retry, as
// ClubBuilder::NameClub does.
std::string NameGenerator::ClubName(Culture culture, const std::string& town)
{
    return Fill(m_random.Pick(Table(culture).clubPatterns), town);
}

// The number of draws varies: a coin toss and a pattern when the town is used, and three more in
// between when a surname is made. Anything drawn afterwards from the same source depends on which
// way the toss went.
std::string NameGenerator::GroundName(Culture culture, const std::string& town)
{
    // Half the grounds are named after a person of the club's culture, half after the town.
    const std::string subject = m_random.Chance(0.5f) ? Surname(culture) : town;
    // Surnames and towns go through the same patterns, so "% Lane" can give "Garenford Lane" or
    // "Ketbridge Lane", and the finished name does not tell which kind of subject it had.
    return Fill(m_random.Pick(Table(culture).groundPatterns), subject);
}
