# fish completion for kelvane: its options, and model files by their .tarvo extension.

# Model files first (fish's way: the other files follow), but not in place of an
# option's value.
complete -c kelvane -f -k -n 'not string match -q -- "-*" (commandline -ct)' \
    -a '(__fish_complete_suffix .tarvo)'
complete -c kelvane -s B -d 'Batch mode: notices and progress to kelvane.log'
complete -c kelvane -s d -d 'Also read the unit files the models name'
complete -c kelvane -s h -d 'Show the usage text'
complete -c kelvane -s l -d 'Listing mode (not available)'
complete -c kelvane -s n -d 'Skip object and interaction diagrams'
complete -c kelvane -s o -r -F -d 'Report file (default Kelvane.out)'
complete -c kelvane -s p -x -d 'NAME=VALUE: path symbol for the input model'
complete -c kelvane -s r -x -d 'NAME=VALUE: path symbol for the reference model'
complete -c kelvane -o sModelOnly -d 'Report scope: every diagram in one line'
complete -c kelvane -o sAll -d 'Report scope: the views of every diagram'
complete -c kelvane -s v -d 'Show the version'
complete -c kelvane -s z -x -d 'Capacity of numbered diagram items (default 4000)'
