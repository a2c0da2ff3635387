#include "platform/registry/Registry.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <utility>

#include "platform/registry/RegFile.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kUserRoot = "HKEY_CURRENT_USER";

void Warn(const fs::path& file, const std::string& problem) {
    std::fprintf(stderr, "tesmo: registry %s: %s\n", file.c_str(), problem.c_str());
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Some write errors show only when the file is closed.
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

enum class ReadStatus { Read, Missing, Failed };

ReadStatus ReadWholeFile(const fs::path& file, std::string& text) {
    // Non-blocking, so that a FIFO in the file's place does not wait for a writer.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.Valid()) {
        if (errno == ENOENT) {
            return ReadStatus::Missing;
        }
        Warn(file, std::string("cannot be opened: ") + std::strerror(errno));
        return ReadStatus::Failed;
    }
    struct stat status;
    if (::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        Warn(file, "is not a regular file");
        return ReadStatus::Failed;
    }
    text.clear();
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count == 0) {
            return ReadStatus::Read;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            Warn(file, std::string("cannot be read: ") + std::strerror(errno));
            return ReadStatus::Failed;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

bool MakeDirectories(const fs::path& dir) {
    if (dir.empty()) {
        return true;
    }
    struct stat status;
    if (::stat(dir.c_str(), &status) == 0) {
        return S_ISDIR(status.st_mode);
    }
    if (errno != ENOENT) {
        return false;
    }
    const fs::path parent = dir.parent_path();
    if (parent != dir && !MakeDirectories(parent)) {
        return false;
    }
    return ::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST;
}

// Held while a writer reads, changes and replaces the file, so that writers in other processes take
// turns and none loses what another wrote. Released when the object goes.
class StoreLock {
public:
    bool Acquire(const fs::path& file) {
        const fs::path lockFile = fs::path(file) += ".lock";
        fd_.emplace(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (!fd_->Valid()) {
            Warn(lockFile, std::string("cannot be opened: ") + std::strerror(errno));
            return false;
        }
        while (::flock(fd_->Get(), LOCK_EX) != 0) {
            if (errno != EINTR) {
                Warn(lockFile, std::string("cannot be locked: ") + std::strerror(errno));
                return false;
            }
        }
        return true;
    }

private:
    std::optional<FileDescriptor> fd_;
};

// Keeps a file that cannot be parsed under a name that says so and when, next to it, never in the
// place of one kept before. Needs the lock.
std::optional<fs::path> SetAside(const fs::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%S", &local);
    const std::string base = file.string() + ".damaged-" + stamp;
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const std::string aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        struct stat status;
        if (::lstat(aside.c_str(), &status) == 0) {
            continue;
        }
        if (::rename(file.c_str(), aside.c_str()) != 0) {
            return std::nullopt;
        }
        return aside;
    }
    return std::nullopt;
}

// The store as the file holds it now; a file that cannot be parsed is set aside and reads as an
// empty store. nullopt when the file cannot be read, or cannot be set aside (it must then not be
// overwritten). Reading needs no lock, as the file is only ever replaced whole; setting aside
// does, so that a damaged file is looked at again under the lock first.
std::optional<RegTree> LoadStore(const fs::path& file, bool locked) {
    std::string text;
    switch (ReadWholeFile(file, text)) {
        case ReadStatus::Missing:
            return RegTree{};
        case ReadStatus::Failed:
            return std::nullopt;
        case ReadStatus::Read:
            break;
    }
    RegParseResult parsed = ParseRegFile(text);
    if (parsed.tree) {
        return std::move(parsed.tree);
    }
    if (!locked) {
        StoreLock lock;
        return lock.Acquire(file) ? LoadStore(file, true) : std::nullopt;
    }
    const std::optional<fs::path> aside = SetAside(file);
    if (!aside) {
        Warn(file,
             "cannot be parsed (" + parsed.error + ") nor moved aside: " + std::strerror(errno));
        return std::nullopt;
    }
    Warn(file, "cannot be parsed (" + parsed.error + "); kept as " + aside->string() +
                   ", going on with an empty store");
    return RegTree{};
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = ::write(fd, text.data(), text.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// A crash at any moment leaves either the old file or the new one, never a part of either.
bool ReplaceFile(const fs::path& file, std::string_view text) {
    const fs::path temporary = fs::path(file) += ".tmp";
    // One may be left by a writer that was killed; the lock says it is nobody's now.
    ::unlink(temporary.c_str());
    FileDescriptor fd(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    const bool written = fd.Valid() && ::fchmod(fd.Get(), 0600) == 0 && WriteAll(fd.Get(), text) &&
                         ::fsync(fd.Get()) == 0 && fd.Close();
    if (written && ::rename(temporary.c_str(), file.c_str()) == 0) {
        // The rename survives a power cut only once the directory is on disk as well.
        const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
        FileDescriptor dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dirFd.Valid()) {
            ::fsync(dirFd.Get());
        }
        return true;
    }
    const int error = errno;
    ::unlink(temporary.c_str());
    Warn(file, std::string("cannot be written: ") + std::strerror(error));
    return false;
}

// Applies change to the store as the file holds it at this moment and replaces the file. Gives
// the store as written, or nullopt when nothing was written.
std::optional<RegTree> UpdateStore(const fs::path& file,
                                   const std::function<void(RegTree&)>& change) {
    const fs::path dir = file.parent_path();
    if (!MakeDirectories(dir)) {
        Warn(file, "its directory cannot be created");
        return std::nullopt;
    }
    StoreLock lock;
    if (!lock.Acquire(file)) {
        return std::nullopt;
    }
    std::optional<RegTree> tree = LoadStore(file, true);
    if (!tree) {
        return std::nullopt;
    }
    change(*tree);
    if (!ReplaceFile(file, FormatRegFile(*tree))) {
        return std::nullopt;
    }
    return tree;
}

fs::path HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    struct passwd entry;
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return {};
}

}  // namespace

struct Registry::OpenKeyState {
    std::string path;
    RegKey key;  // as read, with this key's own writes applied
    std::vector<std::string> subkeys;
    // Each name once, in the order first written; nullopt deletes the value.
    std::vector<std::pair<std::string, std::optional<RegValue>>> changes;

    void Record(std::string_view name, std::optional<RegValue> value) {
        if (value) {
            key.Set(name, *value);
        } else {
            key.Remove(name);
        }
        for (auto& change : changes) {
            if (EqualsIgnoringCase(change.first, name)) {
                change.second = std::move(value);
                return;
            }
        }
        changes.emplace_back(std::string(name), std::move(value));
    }
};

Registry::Registry() : Registry(DefaultPath()) {}

Registry::Registry(fs::path file) : file_(std::move(file)) {}

Registry::~Registry() {
    CloseKey();
}

fs::path Registry::DefaultPath() {
    fs::path base;
    // A relative XDG_CONFIG_HOME is to be ignored, as the XDG base directory rules say.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') {
        base = config;
    } else {
        const fs::path home = HomeDirectory();
        if (home.empty()) {
            return {};
        }
        base = home / ".config";
    }
    return base / "Quenlar" / "registry.reg";
}

OpenResult Registry::OpenKey(std::string_view path, bool create) {
    CloseKey();
    if (!path.empty() && path.front() == '\\') {
        path.remove_prefix(1);
    }
    std::string full(kUserRoot);
    if (!path.empty()) {
        full += '\\';
        full += path;
    }
    const std::optional<std::string> keyPath = ValidKeyPath(full);
    if (!keyPath || file_.empty()) {
        return OpenResult::Failed;
    }
    try {
        std::optional<RegTree> tree = LoadStore(file_, false);
        if (!tree) {
            return OpenResult::Failed;
        }
        // The root key always exists, with or without a section in the file.
        if (*keyPath != kUserRoot && tree->Find(*keyPath) == nullptr) {
            if (!create) {
                return OpenResult::NotFound;
            }
            tree = UpdateStore(file_, [&](RegTree& store) { store.Create(*keyPath); });
            if (!tree) {
                return OpenResult::Failed;
            }
        }
        auto state = std::make_unique<OpenKeyState>();
        state->path = *keyPath;
        if (const RegKey* key = tree->Find(*keyPath)) {
            state->key = *key;
        }
        state->subkeys = tree->SubkeyNames(*keyPath);
        open_ = std::move(state);
        return OpenResult::Opened;
    } catch (const std::exception& e) {
        Warn(file_, e.what());
        return OpenResult::Failed;
    }
}

bool Registry::CloseKey() {
    if (!open_) {
        return true;
    }
    const std::unique_ptr<OpenKeyState> state = std::move(open_);
    if (state->changes.empty()) {
        return true;
    }
    try {
        return UpdateStore(file_,
                           [&](RegTree& store) {
                               RegKey& key = store.Create(state->path);
                               for (const auto& [name, value] : state->changes) {
                                   if (value) {
                                       key.Set(name, *value);
                                   } else {
                                       key.Remove(name);
                                   }
                               }
                           })
            .has_value();
    } catch (const std::exception& e) {
        Warn(file_, e.what());
        return false;
    }
}

bool Registry::HasOpenKey() const {
    return open_ != nullptr;
}

std::optional<RegValue> Registry::ReadValue(std::string_view name) const {
    if (!open_) {
        return std::nullopt;
    }
    const RegValue* value = open_->key.Find(name);
    return value ? std::optional<RegValue>(*value) : std::nullopt;
}

std::vector<std::string> Registry::ValueNames() const {
    std::vector<std::string> names;
    if (open_) {
        for (const RegNamedValue& named : open_->key.values) {
            names.push_back(named.name);
        }
    }
    return names;
}

std::vector<std::string> Registry::SubkeyNames() const {
    return open_ ? open_->subkeys : std::vector<std::string>{};
}

bool Registry::WriteValue(std::string_view name, RegType type, std::span<const std::uint8_t> data) {
    if (!open_ || HasControlCharacter(name)) {
        return false;
    }
    open_->Record(name, RegValue{type, std::vector<std::uint8_t>(data.begin(), data.end())});
    return true;
}

bool Registry::WriteString(std::string_view name, std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return WriteValue(name, RegType::Sz, std::span<const std::uint8_t>(bytes, text.size()));
}

bool Registry::WriteDword(std::string_view name, std::uint32_t value) {
    const std::uint8_t bytes[4] = {
        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    return WriteValue(name, RegType::Dword, bytes);
}

bool Registry::DeleteValue(std::string_view name) {
    if (!open_ || HasControlCharacter(name)) {
        return false;
    }
    open_->Record(name, std::nullopt);
    return true;
}
