/*
 * Reads a small regular file whole, or says why it could not. The file is opened first and then
 * checked through its descriptor, so the checks and the reading concern the same file even if the
 * path is replaced meanwhile. The size reported by the system only sets the first buffer; the
 * limit is enforced again as the bytes arrive.
 */
#include "engine/platform/SmallFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Baizora {

namespace {

// Uses the largest unit that divides evenly: 65536 gives "64 KiB", 1536 gives "1536 bytes".
std::string sizeText(std::size_t bytes) {
    if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
    if (bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KiB";
    return std::to_string(bytes) + " bytes";
}

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

std::variant<std::string, SmallFileError> readSmallFile(const std::filesystem::path& file,
                                                        std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist either;
    // other errors, such as a refused permission, are not "missing".
    if (fd.get() < 0)
        return SmallFileError{errno == ENOENT || errno == ENOTDIR,
                              std::string("cannot open the file: ") + std::strerror(errno)};
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return SmallFileError{false, std::string("cannot read the file: ") + std::strerror(errno)};
    if (S_ISDIR(st.st_mode)) return SmallFileError{false, "is a folder, not a file"};
    if (!S_ISREG(st.st_mode)) return SmallFileError{false, "is not a regular file"};
    const std::string tooLarge = "is larger than " + sizeText(maxBytes);
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return SmallFileError{false, tooLarge};

    // The size can change under us: read to the end, but never past the limit.
    std::string text;
    // The spare byte leaves room for the read that finds the end: for 100 bytes the buffer is 101,
    // the first read can fill 100 and the next returns 0 without growing it.
    text.resize(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), maxBytes) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == text.size()) {
            if (text.size() > maxBytes) return SmallFileError{false, tooLarge};
            // Growth stops at one byte over the limit, so a full buffer of that size proves the
            // file too large.
            text.resize(std::min(text.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd.get(), text.data() + used, text.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            return SmallFileError{false, std::string("cannot read the file: ") + std::strerror(errno)};
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    if (used > maxBytes) return SmallFileError{false, tooLarge};
    text.resize(used);
    return text;
}

}  // namespace Baizora
