#pragma once
// The pickup templates: "Pickup/Health", "Pickup/Gem", "Pickup/Injection", "Pickup/Ammo_<slot>" for every
// slot that takes ammunition, "Pickup/Food" and "Pickup/Drink".

void registerPickupTemplates();
