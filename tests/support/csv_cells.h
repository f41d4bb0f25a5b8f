// The cells of one line of a standard's data file (CSV): split at the
// commas outside double quotes, the quotes dropped.
#pragma once

#include <string>
#include <vector>

inline std::vector<std::string> csvCells(const std::string& line)
{
    std::vector<std::string> out;
    std::string cell;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) {
            out.push_back(cell);
            cell.clear();
        } else cell += c;
    }
    out.push_back(cell);
    return out;
}
