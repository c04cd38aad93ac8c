// Secret tokens and what each grants. Only digests are stored, so a copy of the store signs nobody in.
#pragma once

#include <string>
#include <vector>

#include "backend/accounts/secrets.h"
#include "backend/store/store.h"

namespace backend {

template <class Grant>
class TokenTable {
public:
    TokenTable(Store& store, std::string collection) : grants(store, std::move(collection)) {}

    // Adds the new token's digest to its holder's list. The oldest there gives way, which bounds the table.
    std::string Issue(const Grant& grant, std::vector<std::string>& digests) {
        if (digests.size() >= kMaxPerHolder) {
            grants.Remove(digests.front());
            digests.erase(digests.begin());
        }
        std::string token = NewToken();
        digests.push_back(Sha256(token));
        grants.Put(digests.back(), grant);
        return token;
    }

    std::optional<Grant> Find(std::string_view digest) const { return grants.Get(digest); }
    // Where Find looks.
    Store::Place PlaceOf(std::string_view digest) const { return grants.PlaceOf(digest); }
    void Revoke(std::string_view digest) { grants.Remove(digest); }

private:
    static constexpr std::size_t kMaxPerHolder = 16;

    Table<Grant> grants;
};

}  // namespace backend
