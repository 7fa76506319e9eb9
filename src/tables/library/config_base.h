/// The base of every table row, and the table itself: an ordered list of rows with search and delete.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/library/fields.h"

/// `FC_FIELDS` for a table row, whose file form starts with the members of `IModel`.
#define FC_ROW_FIELDS(...) FC_FIELDS(ID, NickName, __VA_ARGS__)

namespace fc {

struct IModel {
    int ID = 0;
    /// The row's key, in the tables that are looked up by one.
    std::string NickName;
};

/// A pair of floats, nearly always the range from x to y.
struct FloatPair {
    float x = 0;
    float y = 0;

    bool operator==(const FloatPair&) const = default;
    FC_FIELDS(x, y)
};

/// Searches are linear and find the first match in list order; they give null when there is none.
template <class Row>
struct ConfigBase {
    std::vector<Row> ConfigList;

    FC_FIELDS(ConfigList)

    Row* Search(auto matches) {
        for (Row& row : ConfigList) {
            if (matches(row)) return &row;
        }
        return nullptr;
    }

    Row* SearchByID(int id) {
        return Search([id](const Row& row) { return row.ID == id; });
    }

    Row* SearchByNickName(std::string_view nickName) {
        return Search([nickName](const Row& row) { return row.NickName == nickName; });
    }

    /// Removes a row of this table; the others keep their IDs.
    void Remove(const Row& row) { ConfigList.erase(ConfigList.begin() + (&row - ConfigList.data())); }

    void Delete(int id) {
        if (const Row* row = SearchByID(id)) Remove(*row);
    }

    /// Deletes, then closes the gap by numbering the rows from 1.
    void DeleteEx(int id) {
        Delete(id);
        int position = 0;
        for (Row& row : ConfigList) row.ID = ++position;
    }
};

}  // namespace fc
