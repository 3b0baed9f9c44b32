#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

// What a writer needs to know to put a finished file in the place of an earlier one by renaming
// a temporary file over it, so that the user's set-up survives: a symbolic link keeps pointing
// where it did, and the new file gets the earlier one's permissions.
namespace orvane::report {

// The file a path names once its symbolic links are followed; a dangling link names the file
// it would create. Empty with `error` set when the links loop or cannot be read.
std::string FollowLinks(const std::string& path, int& error);

// A file without any write permission, which root may write but was meant to stay as it is:
// replacing it is refused for root too.
bool WriteProtectedForRoot(const struct stat& st);

// The permissions a newly created file gets: 0666 less the umask.
mode_t NewFileMode();

// The start of the names of `fileName`'s temporary files: "." + fileName + ".tmp-"; six
// letters and digits follow.
std::string TemporaryPrefix(const std::string& fileName);

// Marks a temporary file or working folder as in use for as long as `descriptor` stays open
// (an advisory lock), so that a later run can tell one left by a killed program from one that
// a running program is writing. False when another process holds it.
bool HoldTemporary(int descriptor);

// A temporary file beside `destination` ("." + its name + ".tmp-XXXXXX"), with the permissions
// (and where allowed the owner) of `earlier`, or those of a new file when there is none, held
// (HoldTemporary) while it is open. The descriptor, or -1 with errno set; `temporary` receives
// its name.
int MakeTemporaryBeside(const std::string& destination, const struct stat* earlier,
                        std::string& temporary);

}  // namespace orvane::report
