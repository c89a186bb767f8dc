#pragma once
// The pickup templates: "Pickup/Health", "Pickup/Gem", "Pickup/Injection", "Pickup/Ammo_<slot>" for every
// slot that takes ammunition, "Pickup/Weapon_<slot>" for slots 1 to 13 (also what a dropped weapon
// becomes), "Pickup/TryWeapon", "Pickup/Food" and "Pickup/Drink".

void registerPickupTemplates();
