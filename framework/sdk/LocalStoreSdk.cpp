/*
 * Imitates a store: a purchase waits for the configured time and is then completed or refused as
 * the settings say. One shared StoreState holds the connection, the listener and the mark of a
 * purchase under way, so only one purchase runs at a time. Control goes from Purchase through a
 * delayed task to _finish, which draws an order id for a completed purchase and calls the
 * listener. Order ids come from a counter file combined with the orders the game already knows.
 */
#include "framework/sdk/LocalStoreSdk.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Task.h"
#include "framework/sdk/SdkSettings.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <filesystem>
#include <fstream>

namespace QV {

namespace {
struct StoreState {
    bool connected = false;
    bool purchasing = false;
    LocalStoreSdk::Listener listener;
    std::function<std::vector<std::string>()> knownOrders;
};
// Created on first use and never deleted, so a purchase that ends late still finds valid state.
StoreState& S()
{
    static StoreState* state = new StoreState();
    return *state;
}

constexpr std::string_view kOrderPrefix = "LOCAL.";

// The number of a whole decimal text, empty when it is not one in range.
std::optional<long long> WholeNumber(std::string_view text)
{
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [used, ec] = std::from_chars(text.data(), end, value);
    // "12" gives 12. "12x" is refused because parsing stops before the end, and a number too large
    // for long long sets ec. "-5" passes here, so callers that need a count check the sign
    // themselves.
    if (text.empty() || ec != std::errc() || used != end) {
        return std::nullopt;
    }
    return value;
}

std::string Outcome() { return SdkSettings::Text("sdk.store.purchaseResult", "complete"); }

// The texts are parameters by value because the coroutine keeps them across the wait, long after
// Purchase has returned.
Engine::Task<> RunPurchase(
    int milliseconds, std::string productId, std::string outcome, void (*finish)(const std::string&, const std::string&))
{
    co_await Engine::Delay{milliseconds};
    finish(productId, outcome);
}
} // namespace

// Reads the setting on each call, so products follow the current configuration. A setting that is
// not an array gives an empty list, and entries without an id are dropped.
std::vector<LocalStoreSdk::Product> LocalStoreSdk::Catalog()
{
    std::vector<Product> products;
    const Engine::Json list = Engine::Application::Setting("sdk.store.catalog");
    if (!list.is_array()) {
        return products;
    }
    for (const auto& entry : list) {
        Product p = entry.get<Product>();
        if (!p.id.empty()) {
            products.push_back(std::move(p));
        }
    }
    return products;
}

std::optional<LocalStoreSdk::Product> LocalStoreSdk::FindProduct(std::string_view productId)
{
    for (Product& p : Catalog()) {
        if (p.id == productId) {
            // Moving is fine here: the list is a temporary that lives only for this loop. With
            // duplicate ids the first entry wins.
            return std::move(p);
        }
    }
    return std::nullopt;
}

void LocalStoreSdk::Connect(Listener listener)
{
    StoreState& s = S();
    s.connected = true;
    s.listener = std::move(listener);
}

// Does not stop a purchase under way. Its task still reaches _finish, which then finds an empty
// listener, and the store is not ready again until that happens, even after a new Connect.
void LocalStoreSdk::Disconnect()
{
    StoreState& s = S();
    s.connected = false;
    s.listener = {};
    // The known-orders query is dropped too, so it has to be set again after a disconnect.
    s.knownOrders = nullptr;
}

bool LocalStoreSdk::IsReady() { return S().connected && !S().purchasing; }

void LocalStoreSdk::Purchase(std::string_view productId)
{
    StoreState& s = S();
    if (!IsReady()) {
        // Refused at once; a purchase under way goes on.
        const Product product = FindProduct(productId).value_or(Product{std::string(productId), "", "", 0.0});
        // The listener is copied before the call, because a handler that disconnects would
        // otherwise destroy the function that is running.
        if (s.listener.onPurchaseFailed) {
            const Listener listener = s.listener;
            listener.onPurchaseFailed(product, std::string(kProductUnavailable));
        }
        return;
    }
    s.purchasing = true;
    // A product outside the catalogue is refused whatever the outcome setting says, but only after
    // the usual wait.
    const std::string outcome = FindProduct(productId) ? Outcome() : std::string("unavailable");
    const int milliseconds = SdkSettings::Milliseconds("sdk.store.purchaseSeconds", 1.0);
    static_cast<void>(RunPurchase(milliseconds, std::string(productId), outcome, &LocalStoreSdk::_finish));
}

void LocalStoreSdk::_finish(const std::string& productId, const std::string& outcome)
{
    StoreState& s = S();
    // Cleared before the listener is called, so a handler may start the next purchase from inside
    // its own call.
    s.purchasing = false;
    // A listener may disconnect while it runs: call a copy.
    const Listener listener = s.listener;
    const Product product = FindProduct(productId).value_or(Product{productId, "", "", 0.0});
    if (outcome == "complete") {
        // The id is drawn before the listener is asked, so an order left pending has used up its
        // number as well.
        const std::optional<std::string> next = _nextTransactionId();
        if (!next) {
            Engine::Debug::Log("Store purchase " + productId + " left pending");
            return;
        }
        const std::string& transaction = *next;
        const bool confirmed = listener.onPurchaseComplete && listener.onPurchaseComplete(product, transaction);
        Engine::Debug::Log("Store purchase " + productId + (confirmed ? " confirmed " : " left pending ") + transaction);
        return;
    }
    // Declined is the starting reason: any outcome other than "complete", "cancel" or
    // "unavailable" ends with it.
    std::string reason(kPaymentDeclined);
    if (outcome == "cancel") {
        reason = kUserCancelled;
    } else if (outcome == "unavailable") {
        reason = kProductUnavailable;
    }
    if (listener.onPurchaseFailed) {
        listener.onPurchaseFailed(product, reason);
    }
}

void LocalStoreSdk::SetKnownOrders(std::function<std::vector<std::string>()> knownOrders)
{
    S().knownOrders = std::move(knownOrders);
}

// Returns the largest number among the known ids with the store's prefix, or 0 when there is none.
// From "LOCAL.7", "LOCAL.12" and "X.40" it returns 12.
long long LocalStoreSdk::_highestKnownOrder()
{
    // A copy: the query may read the game's saves.
    const std::function<std::vector<std::string>()> known = S().knownOrders;
    long long highest = 0;
    if (!known) {
        return highest;
    }
    for (const std::string& id : known()) {
        if (id.starts_with(kOrderPrefix)) {
            const std::optional<long long> number = WholeNumber(std::string_view(id).substr(kOrderPrefix.size()));
            if (number && *number > highest) {
                highest = *number;
            }
        }
    }
    return highest;
}

std::optional<std::string> LocalStoreSdk::_nextTransactionId()
{
    // Order ids are how purchases are granted once: they never repeat on this install. The kept
    // counter and the orders the game knows are both passed; a counter that is not a whole number
    // is kept aside and the ids carry on after the known ones.
    const std::filesystem::path file =
        std::filesystem::path(Engine::Application::persistentDataPath()) / "store_transactions";
    // Starting from the known orders means that a lost counter file does not restart the ids at 1
    // while the game still remembers higher ones.
    long long last = _highestKnownOrder();
    std::error_code ec;
    if (std::ifstream in(file); in) {
        std::string text;
        in >> text;
        // Closed before the rename below, since Windows may refuse to rename an open file.
        in.close();
        const std::optional<long long> kept = WholeNumber(text);
        if (kept && *kept >= 0) {
            // The larger one counts: with 9 in the file and a known "LOCAL.12", last is 12 and the
            // next id is "LOCAL.13".
            last = std::max(last, *kept);
        } else {
            std::filesystem::path aside = file.string() + ".bad";
            // Looks for a free name, trying .bad, .bad1, .bad2 and so on, so earlier damaged
            // counters are not overwritten.
            for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
                aside = file.string() + ".bad" + std::to_string(n);
            }
            std::filesystem::rename(file, aside, ec);
            Engine::Debug::LogError("Store order id counter damaged: store_transactions holds " + text + ", kept as " +
                aside.filename().string() + "; ids carry on after " + std::to_string(last));
        }
    }
    // Adding 1 to the largest long long would be signed overflow, which is undefined, so no id is
    // given.
    if (last == std::numeric_limits<long long>::max()) {
        Engine::Debug::LogError("Store order id refused: no id after " + std::to_string(last));
        return std::nullopt;
    }
    const long long next = last + 1;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Written whole or not at all: a torn file would stop every later purchase.
    const std::filesystem::path temp = file.string() + ".tmp";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the rename puts it in place.
    std::ofstream(temp, std::ios::trunc) << next << '\n' << std::flush;
    std::filesystem::rename(temp, file, ec);
    return std::string(kOrderPrefix) + std::to_string(next);
}

} // namespace QV
