/*
 * Sets the process locale and turns errno values into Shift_JIS message text. ELOOP and
 * kNotPlainFile get fixed texts; other values take strerror in the locale's character set, which
 * iconv converts to UTF-8 unless it already is UTF-8, before Cp932 converts the result.
 */
#include "platform/SystemText.h"

#include "platform/Cp932.h"
#include "platform/FileSystem.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <string>

void TakeUserLocale()
{
    std::setlocale(LC_ALL, "");
    // LC_NUMERIC is reset after LC_ALL, since LC_ALL would otherwise give numbers the user's form.
    std::setlocale(LC_NUMERIC, "C");
}

CString SystemErrorText(int error)
{
    if (error == ELOOP) {
        return "ﾘﾝｸ(ｼﾝﾎﾞﾘｯｸﾘﾝｸ)になっているため、ﾘﾝｸの先は読み書きしません";
    }
    if (error == FileSystem::kNotPlainFile) {
        return "ﾌｧｲﾙではないもの(名前付きﾊﾟｲﾌﾟ、ﾃﾞﾊﾞｲｽまたはｿｹｯﾄ)になっているため、読み書きしません";
    }
    const std::string text = std::strerror(error);
    const char* charset = nl_langinfo(CODESET);
    if (std::strcmp(charset, "UTF-8") == 0) {
        return CString(Cp932::FromUtf8(text));
    }
    // Other character sets pass through UTF-8; a text that does not convert stays as it was.
    iconv_t toUtf8 = iconv_open("UTF-8", charset);
    if (toUtf8 == reinterpret_cast<iconv_t>(-1)) {
        return CString(Cp932::FromUtf8(text));
    }
    // UTF-8 needs at most four bytes per character, and each character takes at least one input
    // byte.
    std::string utf8(text.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* out = utf8.data();
    size_t outLeft = utf8.size();
    // If any character fails to convert, the whole original text is kept rather than the part
    // already converted.
    const bool converted = iconv(toUtf8, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1);
    iconv_close(toUtf8);
    utf8.resize(utf8.size() - outLeft);
    return CString(Cp932::FromUtf8(converted ? utf8 : text));
}
