// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one instance of a service of the game (its clock, its sound sink, its help viewer) that the program
// start or a test installs; where none has been, a default one made on first use.

template <class Service> inline Service* installed = nullptr;

template <class Service, class Default> Service& installedOr() {
    if (installed<Service> == nullptr) {
        static Default fallback;
        installed<Service> = &fallback;
    }
    return *installed<Service>;
}
