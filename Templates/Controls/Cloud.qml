import TaiXiu

// A curled cloud, the ornament beside titles. Its tail points left unless it is mirrored.
Picture {
    name: "cloud"
    size: 68
    aspect: 2
}
