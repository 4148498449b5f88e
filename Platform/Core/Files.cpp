/*
 * Reads, replaces and copies whole files, and turns Qt's failures into FileError. Writing goes
 * through QSaveFile, which leaves the target alone until commit(). keepCopy() is built from the
 * same read and write.
 */
#include "Platform/Core/Files.h"

#include <QFile>
#include <QSaveFile>

namespace core {
namespace fs = std::filesystem;

namespace {

// Empty until setDataFolder() is called.
fs::path theDataFolder;

[[noreturn]] void fail(const std::string& action, const QFileDevice& file)
{
    throw FileError("cannot " + action + " " + file.fileName().toStdString() + ": " +
                    file.errorString().toStdString());
}

} // namespace

const fs::path& dataFolder()
{
    return theDataFolder;
}

void setDataFolder(fs::path folder)
{
    theDataFolder = std::move(folder);
}

bool fileExists(const fs::path& file)
{
    std::error_code ignored;
    return fs::status(file, ignored).type() != fs::file_type::not_found;
}

std::string readFile(const fs::path& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        fail("read", in);
    const QByteArray content = in.readAll();
    // readAll() returns what it got before an error, so without this check a part would pass for
    // the whole file.
    if (in.error() != QFileDevice::NoError)
        fail("read", in);
    return content.toStdString();
}

void writeFile(const fs::path& file, std::string_view content)
{
    std::error_code reportedByOpen;
    fs::create_directories(file.parent_path(), reportedByOpen);

    // Flushed by hand: commit() alone does not notice a full disk and would put an empty file in place.
    QSaveFile out(QFile::decodeName(file.c_str()));
    // The steps stop at the first failure. Without a commit, QSaveFile discards what was written
    // and the old file stays.
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(content.data(), std::ssize(content)) != std::ssize(content) || !out.flush() ||
        !out.commit())
        fail("write", out);
}

fs::path keepCopy(const fs::path& file, std::string_view label)
{
    const std::string content = readFile(file);
    // For save.json and the label "bad", with save.json.bad-1 taken, the copy becomes
    // save.json.bad-2.
    for (int number = 1;; ++number) {
        fs::path copy = file.string() + '.' + std::string(label) + '-' + std::to_string(number);
        std::error_code reportedByWrite;
        if (!fs::exists(copy, reportedByWrite)) {
            writeFile(copy, content);
            return copy;
        }
    }
}

} // namespace core
