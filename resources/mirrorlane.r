# The application's identity: its version records and the name documents carry for it.

resource 'vers' 1 {
    version 0 1 0
    stage final
    prerelease 0
    region 0                # United States, English
    short "0.1.0"
    long "0.1.0, Mirrorlane"
}

resource 'vers' 2 {
    version 0 1 0
    stage final
    prerelease 0
    region 0
    short "0.1.0"
    long "Mirrorlane 0.1.0"
}

# Copied into every document: the Finder shows it when the document's application is missing.
resource 'STR ' 4000 {
    "Mirrorlane"
}
