#pragma once

// Holder of the enumerations shared across the game.
class Korvel_Enums {
public:
    // Sound effects the sound manager plays. COUNT is no sound: it marks that nothing is queued.
    enum class SFX {
        buttonclick,
        rewardGiven,
        incommingMail,
        panelin,
        panelout,
        panelswish,
        newshit,
        tweet,
        incomingCall,
        hangUp,
        phoneCall,
        CrowdExcited,
        CrowdDisappointed1,
        CrowdDisappointed2,
        CrowdDisappointed3,
        CrowdAngry,
        BallKick,
        NetWhoosh,
        BallPost,
        Crowdclaps,
        Crowdchants,
        CrowdDrums,
        CrowdLa,
        Panelshoosh,
        buttonclick2,
        buttonclick3,
        WindSwoosh,
        COUNT
    };
};
