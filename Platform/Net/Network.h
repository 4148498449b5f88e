#pragma once

#include "Platform/Net/Transport.h"
#include "Platform/Scene/Template.h"

#include <memory>
#include <string>
#include <vector>

// This device's part in a room, as its host or as a joiner.
namespace net {

/// The same on every device.
struct Config {
    std::string playerTemplate;               ///< one copy is made for each device in the room
    std::string playerHolderTag;              ///< the object under which those copies are made
    std::vector<std::string> sharedTemplates; ///< what the host may spawn
};

void configure(Config config);

/// Both return false if the transport won't start or this device is in a room already.
bool startHost(std::unique_ptr<Transport> transport);
bool startClient(std::unique_ptr<Transport> transport);

/// Handles what has arrived and sends what is queued, then leaves the room and removes its objects.
/// Does nothing outside a room.
void shutdown();

/// False outside a room, and from the moment the room is known to be lost.
bool isConnected();

/// On the host: creates the object at the top of the scene, owned by the host, with a replica on every
/// joiner, now and later. It lasts as long as the room.
void spawn(const scene::Template& sharedTemplate);

/// On the host: the player object of a connected device, else an empty object.
scene::Object playerObject(ClientId client);

// The network update, for the frame loop.
void receiveMessages();
void sendChanges();

} // namespace net
