#include "tessel/media/mediafile.h"

#include <locale.h>

#include <filesystem>
#include <system_error>

namespace tessel {
namespace {

// The library turns names into wide text and back with the C library's
// multibyte functions; our names are UTF-8 whatever the process locale is.
// The switch is for the calling thread only and undone on leaving.
class Utf8NamesOnThisThread
{
public:
    Utf8NamesOnThisThread()
    {
        static const Holder holder;
        if (holder.locale != locale_t{}) {
            m_previous = ::uselocale(holder.locale);
        }
    }
    ~Utf8NamesOnThisThread()
    {
        if (m_previous != locale_t{}) {
            ::uselocale(m_previous);
        }
    }
    Utf8NamesOnThisThread(const Utf8NamesOnThisThread&) = delete;
    Utf8NamesOnThisThread& operator=(const Utf8NamesOnThisThread&) = delete;

private:
    struct Holder
    {
        locale_t locale = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
        ~Holder()
        {
            if (locale != locale_t{}) {
                ::freelocale(locale);
            }
        }
    };
    locale_t m_previous{};
};

std::string unableToLoad(const MediaInfoLibrary& library)
{
    return "Unable to load " +
           (library.name().empty() ? std::string(MediaInfoLibrary::kDefaultName) : library.name());
}

// The library would open a folder (every file inside it) or a web address
// as readily as a file; only a regular file is inspected.
bool isRegularFile(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

} // namespace

MediaFile::MediaFile(const MediaInfoLibrary& library, const std::string& path) : m_library(library)
{
    if (!m_library.usable()) {
        return;
    }
    const Utf8NamesOnThisThread utf8;
    m_list = m_library.newList();
    if (m_list != nullptr && isRegularFile(path)) {
        m_opened = m_library.open(m_list, path) > 0;
    }
}

MediaFile::~MediaFile()
{
    if (m_list == nullptr) {
        return;
    }
    const Utf8NamesOnThisThread utf8;
    if (m_opened) {
        m_library.close(m_list);
    }
    m_library.deleteList(m_list);
}

std::string MediaFile::get(MediaInfoLibrary::StreamKind kind, const char* parameter,
                           std::size_t stream) const
{
    if (!m_library.usable()) {
        return unableToLoad(m_library);
    }
    if (!m_opened) {
        return {};
    }
    const Utf8NamesOnThisThread utf8;
    return m_library.get(m_list, kind, parameter, stream);
}

} // namespace tessel
