#pragma once

#include "books_fixture.h"

// April to June 2014 of a company with an account of each class 1 to 7, one
// of another class (仮勘定, その他), one never used (未使用) and the
// placeholder "***":
// - 買掛金 is paid more than it owed: a credit-side account in debit;
// - a slip credits 雑収入, which the list lacks: the ledgers count its debit
//   alone, 100 more debits than credits;
// - June's carry-forward of 売上 does not follow on from May's 累計 (900
//   where 500 is due).
// Over the three months the accounts close at 現金 460, 買掛金 -600, 資本金
// 600, 仕入 300, 売上 700, 支払利息 20, 受取利息 50, 仮勘定 70.
inline void WriteTrialBalanceBooks(const TempBooks& books) {
    books.accounts({{"現金", "0", ""},
                    {"買掛金", "1", ""},
                    {"資本金", "2", ""},
                    {"***", "0", ""},
                    {"仕入", "3", ""},
                    {"売上", "4", ""},
                    {"支払利息", "5", ""},
                    {"受取利息", "6", ""},
                    {"仮勘定", "9", ""},
                    {"未使用", "0", ""}});
    books.carryForwards("2014:04",
                        {{"現金", "1000", "0"}, {"買掛金", "0", "400"}, {"資本金", "0", "600"}});
    books.slips("2014:04", {Line("2014/04/05", "300", "仕入", "商品仕入", "現金", "300"),
                            Line("2014/04/10", "500", "現金", "売上入金", "売上", "500"),
                            Line("2014/04/20", "1,000", "買掛金", "支払", "現金", "1,000"),
                            Line("2014/04/25", "20", "支払利息", "利息", "現金", "20"),
                            Line("2014/04/28", "100", "現金", "雑収入入金", "雑収入", "100")});
    books.carryForwards("2014:05", {{"現金", "1600", "1320"},
                                    {"買掛金", "1000", "400"},
                                    {"資本金", "0", "600"},
                                    {"仕入", "300", "0"},
                                    {"売上", "0", "500"},
                                    {"支払利息", "20", "0"}});
    books.slips("2014:05", {Line("2014/05/15", "50", "現金", "利息受取", "受取利息", "50"),
                            Line("2014/05/20", "70", "仮勘定", "仮払", "現金", "70")});
    books.carryForwards("2014:06", {{"現金", "1650", "1390"},
                                    {"買掛金", "1000", "400"},
                                    {"資本金", "0", "600"},
                                    {"仕入", "300", "0"},
                                    {"売上", "0", "900"},
                                    {"支払利息", "20", "0"},
                                    {"受取利息", "0", "50"},
                                    {"仮勘定", "70", "0"}});
    books.slips("2014:06", {Line("2014/06/03", "200", "現金", "売上入金", "売上", "200")});
}
