#pragma once
// The display names and picture files of every shop's goods, as the receipt and the till show them.

#include <string>

// Highest item number a shop level can name.
inline constexpr int ReceiptMaxItems = 40;

// Items a shop level names (0 outside levels 1 to 19).
int receiptItemCount(int level);
// The display name of an item, blanks kept; empty for an item or level that has none.
const std::string& receiptItemName(int level, int item);
// The picture the receipt shows for an item; empty outside levels 1 to 19.
std::string receiptPictureName(int level, int item);
// The picture the till shows for an item: the receipt's, but a bicycle's second view.
std::string counterPictureName(int level, int item);
