/*
 * Starts the game and keeps it running until its window closes.
 */
#include "App/Launch.h"

int main(int argc, char** argv)
{
    return launch(argc, argv, [](Game& game) { game.stage().runUntilClosed(); });
}
