import Platform.Scene
import TaiXiu

// One guest's bet in the list.
BetRow {
    id: row

    width: parent?.width ?? 0
    height: Theme.px(46)

    Script {
        name: "ListItemScript"
        fields: ({ playernameText: row.player, cuadatText: row.side, sotienText: row.stake })
    }
}
