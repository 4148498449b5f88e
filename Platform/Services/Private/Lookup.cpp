#include "Platform/Services/Private/Lookup.h"

#include <asio/ip/tcp.hpp>

#include <thread>

namespace services {

std::future<asio::ip::address_v4> lookUp(const std::string& host)
{
    asio::error_code isAName;
    const asio::ip::address_v4 address = asio::ip::make_address_v4(host, isAName);
    if (!isAName) {
        std::promise<asio::ip::address_v4> known;
        known.set_value(address);
        return known.get_future();
    }

    // A look-up can't be cancelled, and Asio's own resolver thread is joined at exit. This one is left
    // behind instead, so that a silent name server holds up nothing.
    std::packaged_task<asio::ip::address_v4()> task([host] {
        asio::io_context io;
        const auto found = asio::ip::tcp::resolver(io).resolve(asio::ip::tcp::v4(), host, "");
        return found.begin()->endpoint().address().to_v4();
    });
    std::future<asio::ip::address_v4> future = task.get_future();
    std::thread(std::move(task)).detach();
    return future;
}

} // namespace services
