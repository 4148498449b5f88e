#pragma once

/// Makes every component of the game known to the templates, under its class name.
void RegisterScripts();
