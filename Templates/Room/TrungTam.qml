import TaiXiu

// The middle of the room's table.
Plate {
    id: plate

    clockScript: "NetCountdown"

    XucXac { anchors.fill: plate.dice }
}
