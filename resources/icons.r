# The application's icon: the window icon and the one the about window and alerts show.
# The same drawing is installed for the desktop (desktop/*.svg and its PNG renderings).

resource 'icns' 128 {
    png "desktop/png/org.mirrorlane.Mirrorlane-16.png"
    png "desktop/png/org.mirrorlane.Mirrorlane-32.png"
    png "desktop/png/org.mirrorlane.Mirrorlane-128.png"
    png "desktop/png/org.mirrorlane.Mirrorlane-256.png"
}
