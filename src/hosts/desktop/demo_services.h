#pragma once

#include <string>

namespace tresk {

class MethodTable;

/// Stand-ins for the ads, sign-in, leaderboards and review of a phone, so that every path of the game can be tried.
/// Ads and sign-in finish by themselves within a few seconds unless they are closed first.
class DemoServices {
public:
    /// Defines the services' methods, in place of any that the table has.
    explicit DemoServices(MethodTable& methods);

private:
    void definePlayGames(MethodTable& methods);
    void signIn();
    void setSignedIn(bool signedIn);

    bool isSignedIn_ = false;
    double submittedGold_ = 0;
    double submittedLevel_ = 0;
};

}  // namespace tresk
