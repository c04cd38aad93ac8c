/*
 * Reads one CSV table for each rarity into a single list when SkinTables is built, and answers
 * lookups from that list. A rarity's index in kRarities ties everything together: it selects the
 * file, forms the hundreds of each id, and is recovered from the id to name the type. Reordering
 * the array would therefore change the ids.
 */
#include "game/core/costume/skin_tables.h"

#include <algorithm>
#include <charconv>

#include "game/foundation/csv_parser.h"

namespace game::core {
namespace {

constexpr std::array kRarities{"Common", "Uncommon", "Rare", "Epic", "Legendary"};
constexpr int kIdsPerRarity = 100;

enum Column { kNumber, kName, kCoins, kDiamonds, kVideos };

std::optional<int> ParseInteger(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: " 7 " gives 7, while "7a", an empty text and a value too
    // large for int give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

DataItemShop ReadRow(const CsvRow& row, std::size_t line, int preId) {
    const auto integer = [&](Column column) {
        // A row that is too short counts as a missing integer and throws below, with no read past
        // its end.
        const std::optional<int> number = column < std::ssize(row) ? ParseInteger(row[column]) : std::nullopt;
        if (!number) {
            throw std::invalid_argument(
                fmt::format("skin table {}, row {}, column {}: expected an integer", preId, line, column + 1));
        }
        return *number;
    };
    DataItemShop item;
    // Rarity 2 and row number 5 give "205"; rarity 0 and 7 give "7". The 64-bit product keeps a
    // large preId from overflowing.
    item.id = std::to_string(std::int64_t{preId} * kIdsPerRarity + integer(kNumber));
    item.priceCoin = integer(kCoins);
    item.priceDiamon = integer(kDiamonds);
    item.priceAds = integer(kVideos);
    // The name has no check of its own, but the videos column, further right, has been read by
    // now, so this cell exists.
    item.name = row[kName];
    item.itemType = ReadCsv::GetTypeSkin(item.id);
    return item;
}

}  // namespace

std::optional<int> ParseSkinId(std::string_view text) {
    return ParseInteger(text);
}

std::vector<DataItemShop> ReadCsv::LoadCsv(std::string_view table, int preId) {
    const std::vector<CsvRow> rows = CsvParser2::Parse(table);
    std::vector<DataItemShop> items;
    // Row 0 is the header. The first row without a number ends the table, even if others follow
    // it. Rows are counted from 1 in errors, hence i + 1.
    for (std::size_t i = 1; i < rows.size() && !rows[i].empty() && !rows[i][kNumber].empty(); ++i) {
        items.push_back(ReadRow(rows[i], i + 1, preId));
    }
    return items;
}

std::string ReadCsv::GetTypeSkin(std::string_view id) {
    // "205" gives 2, "Rare". A text that is no number becomes -100 and so -1, which gives the
    // empty type.
    const int rarity = ParseSkinId(id).value_or(-kIdsPerRarity) / kIdsPerRarity;
    return rarity >= 0 && rarity < std::ssize(kRarities) ? kRarities[rarity] : "";
}

SkinTables::SkinTables() {
    for (int rarity = 0; rarity < std::ssize(kRarities); ++rarity) {
        const std::string file = fmt::format("DataShopSkin/CustomizationData{}.csv", kRarities[rarity]);
        std::ranges::move(ReadCsv::LoadCsv(Assets::Instance().Read(file), rarity), std::back_inserter(skins));
    }
}

std::vector<DataItemShop> SkinTables::OfRarity(std::string_view itemType) const {
    std::vector<DataItemShop> rows = skins;
    std::erase_if(rows, [&](const DataItemShop& skin) { return skin.itemType != itemType; });
    return rows;
}

const DataItemShop* SkinTables::Find(std::string_view skinId) const {
    // Compares numbers, so "007" finds the row with id "7". The result points into skins and lives
    // as long as the tables do.
    const auto found =
        std::ranges::find(skins, ParseSkinId(skinId), [](const auto& skin) { return ParseSkinId(skin.id); });
    return found == skins.end() ? nullptr : &*found;
}

}  // namespace game::core
