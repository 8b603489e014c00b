#pragma once
// The tracking service's wire record, written as JSON with every field in this order. One
// record is shared by every post, and each post sets only its own fields, so the others carry
// what the previous post left in them (the service expects exactly that).

#include <string>

struct PostObjet {
    std::string userId;
    std::string gameId;
    std::string flowType;
    std::string itemType;
    std::string platform;
    std::string itemId;
    std::string country;
    int amount = 0;
    std::string version;
    std::string currency;
    int level = 0;
    std::string eventType;
    float duration = 0;
    std::string status;
    std::string difficulty;
    std::string where;
    bool clearGame = false;
    std::string adSource;
    std::string adName;
    std::string adWhere;
    std::string sesionId;
    std::string adId;
    std::string type;
    std::string productId;
    std::string transactionId;
    std::string currencyCode;
    std::string purchaseToken;
    std::string price;

    template <class V>
    void Fields(V& v) {
        v("userId", userId);
        v("gameId", gameId);
        v("flowType", flowType);
        v("itemType", itemType);
        v("platform", platform);
        v("itemId", itemId);
        v("country", country);
        v("amount", amount);
        v("version", version);
        v("currency", currency);
        v("level", level);
        v("eventType", eventType);
        v("duration", duration);
        v("status", status);
        v("difficulty", difficulty);
        v("where", where);
        v("clearGame", clearGame);
        v("adSource", adSource);
        v("adName", adName);
        v("adWhere", adWhere);
        v("sesionId", sesionId);
        v("adId", adId);
        v("type", type);
        v("productId", productId);
        v("transactionId", transactionId);
        v("currencyCode", currencyCode);
        v("purchaseToken", purchaseToken);
        v("price", price);
    }
};
