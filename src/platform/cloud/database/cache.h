// What the signed-in user last saw on the server, for when it is out of reach.
#pragma once

#include <string>
#include <vector>

#include "platform/cloud/protocol/tree.h"
#include "platform/cloud/stored_file.h"

namespace platform::cloud {

class Cache {
public:
    explicit Cache(const std::string& token);

    // Forgets everything when the token is another one than before.
    void SetOwner(const std::string& token);

    // Null when nothing is known to be there.
    Json Find(PathView path) const;
    // Takes in the whole value at a path.
    void Learn(const Change& change);

    void SaveChanges();

    struct Entry {
        Path path;
        Json value;
    };
    struct Content {
        std::string owner;           // a digest of the token
        std::vector<Entry> entries;  // none within another, the most recently used last
    };

private:
    StoredFile file{"cache.json"};
    Content content = file.Load<Content>();
    bool changed = false;
};
BOOST_DESCRIBE_STRUCT(Cache::Entry, (), (path, value))
BOOST_DESCRIBE_STRUCT(Cache::Content, (), (owner, entries))

}  // namespace platform::cloud
