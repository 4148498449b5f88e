#include "Tests/Scenarios/Device.h"

#include "Platform/Core/Text.h"

namespace {

void openShop(Device& player)
{
    player.openTable();
    player.tap("TopControlScript.Shop");
}

void transfer(Device& player, const std::string& amount)
{
    player.tap("TabControls.ChuyenKhoan");
    player.type("ChuyenKhoanConten.sotien", amount);
    player.type("ChuyenKhoanConten.taikhoan", "Cô Ba 123");
    player.tap("ChuyenKhoanConten.XacNhan");
}

class Shop : public testing::Test {
protected:
    Shop() { openShop(player); }

    /// Which tab a window shows, by the order in which the windows were opened.
    std::string tabOf(int window)
    {
        std::string shown;
        for (const std::string panel : {"TheContent", "ChuyenKhoanConten", "VatPhamContent"})
            if (player.shown(panel + "[" + std::to_string(window) + "]"))
                shown += panel;
        return shown;
    }

    Device player;
};

TEST_F(Shop, EveryPressBuysAPhoneCard)
{
    player.run("choose MuaThe.NhaMang 1");
    player.run("choose MuaThe.MenhGia 5");
    player.tap("MuaThe.XacNhan");
    EXPECT_EQ(player.message(), "Mua thành công thẻ " + player.text("MuaThe.NhaMang") + " 500000");
    EXPECT_EQ(player.saved().Amount, 500'000);

    player.tap("MuaThe.XacNhan"); // a price may equal the balance
    EXPECT_EQ(player.balance(), "0");
    player.tap("MuaThe.XacNhan");
    EXPECT_EQ(player.message(), "Số dư không đủ");
    EXPECT_EQ(player.saved().Amount, 0);
}

TEST_F(Shop, ATapOnTheBuyButtonTheBoxOrTheTopBarOnlyClosesAnOpenList)
{
    for (const std::string size : {"640 360", "1920 1080", "700 1000", "1600 400"}) {
        player.run("resize " + size);
        const auto [x, centre] = player.centreOf("MuaThe.XacNhan");
        const int reach = std::stoi(player.property("MuaThe.XacNhan", "height")) / 2 - 1;
        for (const std::string list : {"MuaThe.NhaMang", "MuaThe.MenhGia"}) {
            const int box = player.centreOf(list).second;
            const int topBar = player.centreOf("TopControlScript.Shop").second;
            for (const int y : {centre - reach, centre, centre + reach, box, topBar}) {
                SCOPED_TRACE(testing::Message() << list << " at " << size);
                player.tap(list);
                ASSERT_EQ(player.property(list, "down"), "true");
                player.run("tap-at " + std::to_string(x) + " " + std::to_string(y));
                ASSERT_EQ(player.property(list, "down"), "false");
                ASSERT_EQ(player.property(list, "currentIndex"), "0");
                ASSERT_EQ(player.saved().Amount, 1'000'000);
            }
        }
    }
}

TEST_F(Shop, AnOpenListGivesWayToAnAd)
{
    player.tap("MuaThe.MenhGia");
    player.advance(119);
    ASSERT_EQ(player.property("MuaThe.MenhGia", "down"), "true");
    player.advance(1); // the second round ends
    EXPECT_TRUE(player.closeAd());
    EXPECT_FALSE(player.shown("Ad.close")) << "the list took the tap";
}

TEST_F(Shop, AnItemCostsWhatItsTileSays)
{
    player.tap("TabControls.VatPham");
    EXPECT_GE(player.count("ShopItem"), 6);
    player.tap("ShopItem"); // the dearest
    EXPECT_EQ(player.message(), "Số dư không đủ");

    player.tap("ShopItem[0]");
    EXPECT_EQ(player.message(), "Bạn đã mua " + player.text("ShopItem[0]/Text"));
    EXPECT_EQ(player.saved().Amount,
              1'000'000 - std::stof(core::without(player.text("ShopItem[0]/Price"), '.')));
}

TEST_F(Shop, ATransferTakesOnlyAnAmountThatCanBePaid)
{
    for (const char* amount : {"", "0", "-500", "12a"}) {
        transfer(player, amount);
        EXPECT_EQ(player.message(), "") << amount;
    }
    transfer(player, "1000001");
    EXPECT_EQ(player.message(), "Số dư không đủ");
    EXPECT_EQ(player.saved().Amount, 1'000'000);

    transfer(player, "150000");
    EXPECT_EQ(player.message(), "Bạn vừa chuyển 150,000 Đến tài khoản: Cô Ba 123");
    EXPECT_EQ(player.saved().Amount, 850'000);
}

TEST_F(Shop, TabsWorkOnTheNewestWindowAndOnTheirOwnOnceItIsClosed)
{
    player.tap("TopControlScript.Shop");
    player.tap("TabControls.VatPham");
    EXPECT_EQ(tabOf(0), "TheContent");
    EXPECT_EQ(tabOf(1), "VatPhamContent");

    player.tap("CloseButton");
    player.tap("TabControls.ChuyenKhoan");
    EXPECT_EQ(tabOf(0), "ChuyenKhoanConten");
}

TEST(MoneyField, ItGroupsTheAmountWhileItIsTyped)
{
    using Cases = std::vector<std::pair<const char*, const char*>>;
    const std::vector<std::pair<const char*, Cases>> cultures{
        {"en_US.UTF-8",
         {{"1234567", "1,234,567"}, {"12.", "12"}, {"0", ""}, {"-1234", "-1,234"}, {"12a", "12a"}}},
        {"vi_VN.UTF-8", {{"1234567", "1.234.567"}, {"12,5", "125"}, {"12345678", "12.345.680"}}},
    };
    for (const auto& [locale, cases] : cultures) {
        Device player({.locale = locale});
        openShop(player);
        player.tap("TabControls.ChuyenKhoan");
        for (const auto& [typed, shown] : cases) {
            player.type("ChuyenKhoanConten.sotien", typed);
            EXPECT_EQ(player.text("ChuyenKhoanConten.sotien"), shown) << locale;
        }
        transfer(player, "1500");
        EXPECT_EQ(player.saved().Amount, 998'500) << locale;
    }
}

} // namespace
